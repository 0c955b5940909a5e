// Between the headless backend and its driver: checking script commands
// before the program starts.
#pragma once

#include <string>
#include <vector>

namespace headless {

// Checks one command, the backend's own or the program's, without running
// it.  *known is false for a command neither knows; the result is the
// complaint about a malformed command, empty when it is sound.
std::string CheckCommand(const std::vector<std::string>& words, bool* known);
// The names of every command, the backend's and the program's.
std::vector<std::string> CommandNames();
// Notes on dialog answers still queued: for a dialog that never opened, or
// that did not open again after its closing press.
std::vector<std::string> UnusedDialogAnswers();
std::vector<std::string> SplitWords(const std::string& line);
// Commands of the script not yet taken.
size_t RemainingCommands();

}  // namespace headless
