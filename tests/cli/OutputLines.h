#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "Commands.h"

// A command's output split at its line ends, the ends dropped.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// What one run of gridmoor-map gave: its status and both streams.
struct TCommandRun {
    int Status;
    std::string Out, Err;
};

// Runs gridmoor-map in-process with words, the command word first.
inline TCommandRun RunWords(const std::vector<std::string>& words)
{
    std::ostringstream out, err;
    const int status = RunGridmoorMap(words, out, err);
    return {status, out.str(), err.str()};
}

// Runs gridmoor-map in-process with the command word and then args.
inline TCommandRun RunCommand(const std::string& command, const std::vector<std::string>& args)
{
    std::vector<std::string> words{command};
    words.insert(words.end(), args.begin(), args.end());
    return RunWords(words);
}

// One line of --json output as the object it must be.
inline QJsonObject ParsedObject(const std::string& line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
    EXPECT_TRUE(document.isObject()) << line;
    return document.object();
}
