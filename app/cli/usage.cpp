/*
 * Prints usage errors with a pointer to the help, and parses strict decimal numbers.
 */
#include "usage.h"

#include <charconv>
#include <ostream>

namespace sudoku::cli {

int usageError(std::ostream& err, std::string_view command, const std::string& message)
{
    err << ProgramName << ": " << message << '\n'
        << "Try '" << ProgramName << (command.empty() ? "" : " ") << command << " --help'.\n";
    return 2;
}

std::optional<std::uint64_t> wholeNumber(std::string_view word)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars takes no minus sign for an unsigned type, so `-5` fails; `12x` leaves characters
    // unread.
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

} // namespace sudoku::cli
