// Between the headless backend and its driver: checking script commands
// before the program starts.
#pragma once

#include <string>
#include <vector>

namespace headless {

// Checks one of the backend's own commands without running it.  *known is
// false for a command the backend does not know (a program's hook may); the
// result is the complaint about a malformed command, empty when it is sound.
std::string CheckCommand(const std::vector<std::string>& words, bool* known);
std::vector<std::string> SplitWords(const std::string& line);
// Commands of the script not yet taken.
size_t RemainingCommands();

}  // namespace headless
