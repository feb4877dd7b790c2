/*
 * Forks a child to run an action and brings its error text back through a pipe, which the parent
 * reads to the end before it collects the exit status.
 */
#include "ChildProcess.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include "MapTestSupport.h"

namespace {

std::string ErrorInThisChild(const std::function<void()>& action, bool asNobody)
{
    // The user goes last: once root is given up, the groups can no longer be changed.
    if (asNobody && (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0))
        return "cannot become nobody";
    try {
        return ErrorOf(action);
    } catch (const std::exception& error) {
        return std::string("unexpected exception: ") + error.what();
    }
}

} // namespace

std::string ErrorInChild(const std::function<void()>& action, bool asNobody)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const std::string message = ErrorInThisChild(action, asNobody);
        const bool sent = ::write(channel[1], message.data(), message.size()) == ssize_t(message.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    std::string message;
    char buffer[256];
    // Reading before waiting keeps a child with a long message from blocking on a full pipe.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, size_t(got));
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return "no child process";
    if (WIFSIGNALED(status))
        return "ended by signal " + std::to_string(WTERMSIG(status));
    return WEXITSTATUS(status) == 0 ? message : "the child could not report";
}
