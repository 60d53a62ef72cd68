/*
 * Reads a text file line by line and cuts each line that is long enough to its first 81
 * characters, so whatever follows the board on it is dropped.
 */
#include "puzzle_collection.h"

#include "sudoku_types.h"

#include <fstream>
#include <stdexcept>

namespace sudoku {

std::vector<std::string> loadPuzzleCollection(const std::string& directory, const std::string& fileName)
{
    const std::string path = directory + "/" + fileName;
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read puzzle collection " + path);
    std::vector<std::string> puzzles;
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() >= CellCount)
            puzzles.push_back(line.substr(0, CellCount));
    }
    return puzzles;
}

} // namespace sudoku
