#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

constexpr uid_t NobodyId = 65534;

// Runs action in a child process, as the user and group nobody when asked (which
// needs root), and returns the message of the EMapError it threw, "" when it
// succeeded, or how the child ended otherwise. The child keeps a fault, a changed
// limit or a changed signal disposition to itself.
std::string ErrorInChild(const std::function<void()>& action, bool asNobody = false);
