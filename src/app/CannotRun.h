#pragma once

#include <exception>
#include <string>

namespace simmer {

/// Why the game cannot start, in the player's words. The English of the error goes beside it.
std::string CannotRunReason(const std::exception& error);

/// "咕嘟小馆无法运行：<the reason> / Simmer cannot run: <the error>", the line for the terminal.
std::string CannotRunLine(const std::exception& error);

/// Says so on the terminal, in the log, and in a box of its own where a display can be had: started from the
/// desktop's menu, the game has no terminal. Returns when the player has closed the box.
void TellCannotRun(const std::exception& error);

}  // namespace simmer
