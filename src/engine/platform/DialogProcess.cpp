#include "engine/platform/DialogProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>

namespace Engine {
namespace {

constexpr std::array EndSignals{SIGINT, SIGTERM, SIGHUP};

// A signal handler can reach nothing but a global.
constinit std::atomic<pid_t> g_Dialog = 0;
constinit std::atomic<int> g_Signal = 0;

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

void EndDialog(int signal) {
    g_Signal = signal;
    if (const pid_t dialog = g_Dialog; dialog > 0) {
        kill(-dialog, SIGKILL);
    }
}

/// The dialog's process group holds the dialog and all that it starts, and dies whole: SDL's message box, for one,
/// runs in a process that it forks for itself.
void EndOwnGroup(int) {
    kill(0, SIGKILL);
}

/// Turns the new process into the dialog's: a group of its own, out of the terminal's reach, that dies with the game.
void BecomeDialog(pid_t game) {
    if (setpgid(0, 0) != 0) {
        _exit(EXIT_FAILURE);
    }
    for (const int signal : EndSignals) {
        Handle(signal, SIG_DFL);
    }
    Handle(SIGTERM, EndOwnGroup);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // However the game dies. SIGKILL would end this process alone; a game that is gone before this is set sends none.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != game) {
        _exit(EXIT_FAILURE);
    }
    // Without its files, the dialog can neither hold the data folder's lock nor keep the game's output from ending.
    const int null = open("/dev/null", O_RDWR);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        dup2(null, stream);
    }
    close_range(STDERR_FILENO + 1, ~0U, 0);
}

[[noreturn]] void DieOf(int signal) {
    Handle(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
    _exit(128 + signal);
}

} // namespace

bool RunDialogProcess(const std::function<bool()>& dialog) {
    const pid_t game = getpid();
    g_Signal = 0;
    std::array<struct sigaction, EndSignals.size()> before{};
    for (std::size_t i = 0; i < EndSignals.size(); ++i) {
        sigaction(EndSignals[i], nullptr, &before[i]);
        if (before[i].sa_handler != SIG_IGN) {
            Handle(EndSignals[i], EndDialog);
        }
    }

    const pid_t child = fork();
    if (child == 0) {
        BecomeDialog(game);
        _exit(dialog() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    if (child > 0) {
        // Both sides set the group, so that it exists whichever runs first.
        setpgid(child, child);
        g_Dialog = child;
        if (g_Signal != 0) {
            kill(-child, SIGKILL);
        }
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        g_Dialog = 0;
    }

    for (std::size_t i = 0; i < EndSignals.size(); ++i) {
        sigaction(EndSignals[i], &before[i], nullptr);
    }
    if (const int signal = g_Signal; signal != 0) {
        DieOf(signal);
    }
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace Engine
