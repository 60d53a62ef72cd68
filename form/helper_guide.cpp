/*
 * Assembles the guide's text afresh on each call, as a section of commands followed by one of
 * techniques. The commands come from the fixed table here, while the techniques are read from the
 * registry in its own order, so a technique added there appears without a change to this code.
 * Both kinds fill the same four-part item, and techniqueAnchor supplies the last part for
 * techniques.
 */
#include "helper_guide.h"

#include "technique_registry.h"
#include "technique_tables.h"

namespace sudoku {

namespace {

// Both views point at string literals, which live as long as the program; helperGuide copies them
// into strings.
struct Command
{
    std::string_view menu;
    std::string_view text;
};

// The menu commands beyond the window's first ones, in menu order.
constexpr Command Commands[] = {
    { "File > Print Puzzles",
        "Prints a book of puzzles, or saves it as a PDF: new ones at a level (the seed shown, so the same "
        "book can be made again), the puzzles of a text file, or the one on the board; 1, 2, 4 or 6 to a "
        "page, with their answers if you like." },
    { "File > Print Puzzle",
        "Prints the board's puzzle alone on a clean page, large enough for a pencil: the givens only, or "
        "with your own digits." },
    { "Edit > Paste Puzzle",
        "Starts a new puzzle and types in the one on the clipboard: 81 characters, nine lines or a printed "
        "grid, or a pencil-mark grid with its candidates. A given that cannot stand where it is stops the "
        "paste, and the message names the givens to look at first." },
    { "Edit > Copy Puzzle", "Copies the board as one line of 81 characters, '.' for an empty cell." },
    { "Edit > Copy Pencil Marks",
        "Copies the board with its candidates as the 9x9 pencil-mark grid that other helpers read." },
    { "Extra > Check Puzzle",
        "Counts the solutions of the digits on the board: none, exactly one or more than one, and says "
        "whether every digit agrees with the one solution. For a puzzle without a solution it names the "
        "givens whose removal would leave one." },
    { "Extra > Show Steps",
        "Opens the steps beside the board: every action with the deductions it caused, one line each. "
        "Select a line to outline its cells on the board." },
    { "Extra > Hint",
        "The next deduction, without making it: first where to look and which technique, then the whole "
        "deduction, then how to apply it." },
    { "Extra > Apply Hint", "Carries out the hint's deduction as your own keys would; Undo takes it back." },
    { "Extra > Reveal Cell",
        "Types the solution's digit into the selected empty cell, when the puzzle has exactly one "
        "solution." },
    { "Extra > Mark Givens",
        "Draws your digits (typed, pasted, opened) in dark blue and the helper's in red." },
    { "Extra > New Puzzle",
        "A new puzzle with exactly one solution at the level you choose, Easy to Nightmare; each level names "
        "the techniques it needs (below)." },
};

} // namespace

std::string techniqueAnchor(std::string_view name)
{
    // An unknown name gives an empty anchor. A known one gets its order number, as in "technique-"
    // followed by 7 for order 7, so reordering the techniques changes their anchors.
    const TechniqueInfo* technique = techniqueNamed(name);
    return technique != nullptr ? "technique-" + std::to_string(techniqueOrder(*technique)) : "";
}

std::vector<GuideSection> helperGuide()
{
    GuideSection commands { .title = "Commands", .items = {} };
    // The empty second and fourth parts are the detail and the anchor, which only techniques have.
    for (const Command& command : Commands)
        commands.items.push_back({ std::string(command.menu), "", std::string(command.text), "" });
    GuideSection techniques { .title = "Techniques, simplest first", .items = {} };
    for (const TechniqueInfo* technique : techniqueRegistry()) {
        // The level is optional and is read only when set; without one the detail starts with "no
        // level", and the score follows after a comma in both cases.
        std::string detail = technique->level ? std::string(levelName(*technique->level)) : "no level";
        detail += ", " + scoreText(technique->score);
        // Uses the public function, so a link made elsewhere from the same name gets the same
        // anchor.
        techniques.items.push_back({ std::string(technique->name), detail,
            std::string(technique->description), techniqueAnchor(technique->name) });
    }
    return { commands, techniques };
}

} // namespace sudoku
