#pragma once

#include <stdexcept>
#include <string>

// A failed load or save, carrying the text shown to the user.
class EMapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
