/*
 * Checks how an error text is finished for display at top level, and how an uncaught exception
 * becomes a message in the prompts.
 */
#include <new>
#include <stdexcept>

#include <gtest/gtest.h>

#include "ErrorReport.h"
#include "FakePrompts.h"

namespace {

TEST(TopLevelErrorText, AddsAFullStopAfterCharactersThatSortAfterIt)
{
    struct TCase {
        const char* Message;
        const char* Shown;
    };
    // The code of the last character decides: '?' (63) and '/' (47) lie above '.' (46) and get a
    // full stop, ')' (41) and '!' (33) lie below and do not. Empty text stays empty.
    for (const TCase& test : {TCase{"Cannot create file /x/y.map", "Cannot create file /x/y.map."},
                              TCase{"Stream write error", "Stream write error."}, TCase{"Saved.", "Saved."},
                              TCase{"Why?", "Why?."}, TCase{"ends in a folder/", "ends in a folder/."},
                              TCase{"Cannot create file (1)", "Cannot create file (1)"},
                              TCase{"Out of room!", "Out of room!"}, TCase{"", ""}})
        EXPECT_EQ(TopLevelErrorText(test.Message), test.Shown) << test.Message;
}

TEST(ReportUncaughtError, ShowsTheFailureAndCallsAShortageOfMemorySo)
{
    TFakePrompts prompts;
    ReportUncaughtError(prompts, nullptr, std::runtime_error("Stream write error"));
    // The what() text of bad_alloc differs between libraries, so fixed words are expected.
    ReportUncaughtError(prompts, nullptr, std::bad_alloc());
    EXPECT_EQ(prompts.Errors, (std::vector<TFakePrompts::TMessage>{{"Gridmoor", "Stream write error."},
                                                                   {"Gridmoor", "Out of memory."}}));
}

} // namespace
