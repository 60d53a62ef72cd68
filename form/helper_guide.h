#pragma once

// Help > Commands and Techniques without its window: what the commands added
// to the menus do, and every technique the helper names, with what it is.
// The window shows it as a page; the pictures of Help > Instructions and
// About stay what they are.

#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

struct GuideItem
{
    std::string title; // "Edit > Paste Puzzle", "Skyscraper"
    std::string detail; // "hard, 4.1" for a technique; empty for a command
    std::string text;
    std::string anchor; // where the page can be opened at: "technique-12"
};

struct GuideSection
{
    std::string title;
    std::vector<GuideItem> items;
};

// The commands, then the techniques simplest first.
std::vector<GuideSection> helperGuide();

// The anchor of a technique's item ("technique-12"), or "" for a name the
// registry does not know.
std::string techniqueAnchor(std::string_view name);

} // namespace sudoku
