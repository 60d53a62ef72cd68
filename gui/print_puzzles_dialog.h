#pragma once

// File > Print Puzzles... and File > Print Puzzle...: the choices of a book
// of puzzles on paper and of the board's puzzle on a clean page, and the
// dialogs that ask for them.

#include "generator.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace sudoku {

// Where a book's puzzles come from.
enum class BookSource { NewPuzzles, ListFile, Board };

struct PrintPuzzlesChoice
{
    BookSource source = BookSource::NewPuzzles;
    Level level = Level::Medium;
    std::uint64_t seed = 0; // shown, so that the same book can be made again
    int count = 4; // new puzzles
    QString listFile; // the puzzles of a text file, one per line or grids
    int perPage = 4;
    QString title;
    bool answers = true;
    bool levels = false; // each caption names the level and hardest technique
};

class PrintPuzzlesDialog : public QDialog
{
    Q_OBJECT
public:
    PrintPuzzlesDialog(QWidget* parent, const PrintPuzzlesChoice& proposed);

    // What the dialog shows now.
    PrintPuzzlesChoice choice() const;

private:
    void chooseListFile();
    // The parts that do not apply to the source are greyed, and Print is
    // offered only for a complete choice.
    void updateState();

    QButtonGroup* m_sources = nullptr;
    QRadioButton* m_newPuzzles = nullptr;
    QRadioButton* m_listFile = nullptr;
    QRadioButton* m_board = nullptr;
    QComboBox* m_level = nullptr;
    QLineEdit* m_seed = nullptr;
    QSpinBox* m_count = nullptr;
    QLineEdit* m_file = nullptr;
    QPushButton* m_browse = nullptr;
    QComboBox* m_perPage = nullptr;
    QLineEdit* m_title = nullptr;
    QCheckBox* m_answers = nullptr;
    QCheckBox* m_levels = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

// File > Print Puzzle...: whether the user's own digits go on the page
// beside the givens.
class PrintPuzzleDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PrintPuzzleDialog(QWidget* parent);

    bool withUsersDigits() const;

private:
    QRadioButton* m_givensOnly = nullptr;
    QRadioButton* m_withDigits = nullptr;
};

} // namespace sudoku
