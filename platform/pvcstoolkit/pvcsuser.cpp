// pvcsuser USERFILE USERID: adds a user to a project's user file or changes
// their password. The password is read twice without echo from the terminal
// (or once from standard input when that is not a terminal) and only its
// salted hash is written.
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "pvcstoolkit/config_file.h"

namespace {

bool ReadPassword(const char* prompt, std::string& out) {
    const bool tty = isatty(STDIN_FILENO) != 0;
    termios saved{};
    if (tty) {
        std::cerr << prompt << std::flush;
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    const bool ok = static_cast<bool>(std::getline(std::cin, out));
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::cerr << "\n";
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pvcsuser USERFILE USERID\n";
        return 2;
    }
    std::string password, again;
    if (!ReadPassword("Password: ", password)) {
        std::cerr << "pvcsuser: no password given\n";
        return 1;
    }
    if (isatty(STDIN_FILENO) != 0) {
        if (!ReadPassword("Password again: ", again) || again != password) {
            std::cerr << "pvcsuser: the passwords differ; nothing changed\n";
            return 1;
        }
    }
    if (password.empty()) {
        std::cerr << "pvcsuser: an empty password is refused\n";
        return 1;
    }
    std::string reason;
    if (!pvcstk::SetPassword(argv[1], argv[2], password, reason)) {
        std::cerr << "pvcsuser: " << reason << "\n";
        return 1;
    }
    std::cerr << "pvcsuser: " << argv[2] << " enrolled in " << argv[1] << "\n";
    return 0;
}
