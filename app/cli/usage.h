#pragma once

// What every command says of a usage error, and how it reads a whole number.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace sudoku::cli {

inline constexpr std::string_view ProgramName = "sudoku-helper-cli";

// "sudoku-helper-cli: MESSAGE", then where the command's help is (the
// program's for an empty command); returns 2, the status of a usage error.
int usageError(std::ostream& err, std::string_view command, const std::string& message);

// A whole number written in decimal digits alone, or nothing.
std::optional<std::uint64_t> wholeNumber(std::string_view word);

} // namespace sudoku::cli
