#pragma once

// A puzzle book read back from the text of its PDF, as `pdftotext -raw`
// gives it: its pages, and its boards in order, each with its caption and
// its digits as they come.

#include <sstream>
#include <string>
#include <vector>

namespace sudoku::test {

struct BookBoard
{
    std::string caption; // "Puzzle 3 (hard, X-Wing)", "Answer to puzzle 3"
    std::string digits;
};

struct BookText
{
    int pages = 0;
    std::vector<BookBoard> boards;
    std::vector<std::string> otherLines; // titles and page numbers
};

inline bool onlyDigits(const std::string& line)
{
    return !line.empty() && line.find_first_not_of("123456789 ") == std::string::npos;
}

// A board starts at its caption; lines of digits alone belong to the board
// above them; any other line ends it.
inline BookText readBookText(const std::string& text)
{
    BookText book;
    std::istringstream in(text);
    BookBoard* open = nullptr;
    for (std::string line; std::getline(in, line);) {
        // pdftotext ends each page with a form feed.
        while (!line.empty() && line.front() == '\f') {
            ++book.pages;
            line.erase(0, 1);
        }
        if (line.starts_with("Puzzle ") || line.starts_with("Answer to puzzle ")) {
            book.boards.push_back({ line, "" });
            open = &book.boards.back();
        } else if (onlyDigits(line) && open) {
            for (const char ch : line) {
                if (ch != ' ')
                    open->digits += ch;
            }
        } else if (!line.empty()) {
            book.otherLines.push_back(line);
            open = nullptr;
        }
    }
    return book;
}

// The digits of a board line in reading order.
inline std::string digitsOf(const std::string& board)
{
    std::string digits;
    for (const char ch : board) {
        if (ch >= '1' && ch <= '9')
            digits += ch;
    }
    return digits;
}

} // namespace sudoku::test
