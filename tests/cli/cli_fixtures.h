#pragma once

// What the command-line tests share: the puzzles they feed it, and the
// command line and a replay script run through string streams.

#include "command_line.h"
#include "replay_command.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku::cli {

// The lines of a command's output, without their line ends.
inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Euler 1 and its solution; Euler 7, which the techniques leave stuck at 36 cells.
inline const std::string Easy
    = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
inline const std::string EasySolved
    = "483921657967345821251876493548132976729564138136798245372689514814253769695417382";
inline const std::string Stuck
    = ".43.8.25.6.............1.949....4.7....6.8....1.2....382.5.............5.34.9.71.";

struct Outcome
{
    int status = 0;
    std::string out;
    std::string err;
};

// sudoku-helper-cli with these arguments, `input` as its standard input.
inline Outcome commandLine(const std::vector<std::string_view>& arguments, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCommandLine(arguments, in, out, err);
    return { status, out.str(), err.str() };
}

// A replay script run as `replay` runs it.
inline Outcome replayText(const std::string& script)
{
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    const int status = replayScript(in, out, err);
    return { status, out.str(), err.str() };
}

} // namespace sudoku::cli
