/*
 * Turns the registry into text, keeping its order, for lists that name techniques by level or in
 * full.
 */
#include "technique_tables.h"

#include "technique_registry.h"

namespace sudoku {

std::string levelTechniques(Level level)
{
    std::string names;
    for (const TechniqueInfo* technique : techniqueRegistry()) {
        // A technique without a level differs from every Level, so it is never listed here.
        if (technique->level != level)
            continue;
        if (!names.empty())
            names += ", ";
        names += technique->name;
    }
    return names;
}

std::string scoreText(int score)
{
    // Integer arithmetic, so nothing is rounded: 72 gives 7 and 2, "7.2".
    return std::to_string(score / 10) + '.' + std::to_string(score % 10);
}

std::string techniqueListing()
{
    std::string text;
    for (const TechniqueInfo* technique : techniqueRegistry()) {
        text += technique->name;
        text += '\t';
        text += technique->level ? levelName(*technique->level) : std::string_view("-");
        text += '\t';
        text += scoreText(technique->score);
        text += '\t';
        text += technique->description;
        text += '\n';
    }
    return text;
}

} // namespace sudoku
