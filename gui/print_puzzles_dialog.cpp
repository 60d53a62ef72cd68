/*
 * Builds the dialogs that ask what to print and turns their controls back into plain values. The
 * constructor of the first fills its controls from a proposed choice and, once connected, lets
 * every change of source, seed or file name pass through updateState, which greys what does not
 * apply and decides whether OK can be pressed. After the dialog is accepted the caller reads
 * choice(), which takes everything from the controls, as no second copy of the settings is kept.
 * The second dialog is a single yes or no question, read the same way.
 */
#include "print_puzzles_dialog.h"

#include "book_puzzles.h"
#include "page_layout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <charconv>
#include <optional>
#include <string>

namespace sudoku {

namespace {

// Reads the whole text as a decimal number, with blanks at either end dropped. A sign, a stray
// character or a value beyond 64 bits gives no seed: 18446744073709551615 is accepted,
// 18446744073709551616 is not, though both have 20 digits.
std::optional<std::uint64_t> seedOf(const QString& text)
{
    const std::string digits = text.trimmed().toStdString();
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    // from_chars stops at the first character it cannot use without calling that an error, so the
    // end is compared too: "12a" stops after "12" and is refused.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return seed;
}

// The level's name with a capital first letter, for the list. The name must not be empty, since
// its first character is replaced.
QString levelTitle(Level level)
{
    QString name
        = QString::fromLatin1(levelName(level).data(), static_cast<qsizetype>(levelName(level).size()));
    name[0] = name[0].toUpper();
    return name;
}

} // namespace

PrintPuzzlesDialog::PrintPuzzlesDialog(QWidget* parent, const PrintPuzzlesChoice& proposed)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Print Puzzles"));

    auto* sourceBox = new QGroupBox(QStringLiteral("Puzzles"), this);
    auto* sourceGrid = new QGridLayout(sourceBox);
    m_sources = new QButtonGroup(this);
    m_newPuzzles = new QRadioButton(QStringLiteral("&New puzzles at the level"), sourceBox);
    m_level = new QComboBox(sourceBox);
    // The levels are added in the order of their numbers, so a level's index in the list equals
    // its enum value. The preselection below depends on that, while choice() reads the number
    // stored with the item.
    for (int level = 0; level < LevelCount; ++level)
        m_level->addItem(levelTitle(static_cast<Level>(level)), level);
    m_level->setCurrentIndex(static_cast<int>(proposed.level));
    m_seed = new QLineEdit(QString::number(proposed.seed), sourceBox);
    // The validator keeps out everything but digits while typing, up to the 20 that the largest
    // 64-bit number needs. It cannot tell whether 20 digits still fit, so updateState asks seedOf
    // as well.
    m_seed->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), m_seed));
    m_seed->setToolTip(QStringLiteral("The same seed makes the same puzzles again"));
    m_count = new QSpinBox(sourceBox);
    // The range comes before the value, because a spin box cuts a value to the range it has at
    // that moment.
    m_count->setRange(1, paper::MaxBookPuzzles);
    m_count->setValue(proposed.count);
    auto* seedLabel = new QLabel(QStringLiteral("&Seed:"), sourceBox);
    seedLabel->setBuddy(m_seed);
    auto* countLabel = new QLabel(QStringLiteral("&How many:"), sourceBox);
    countLabel->setBuddy(m_count);

    m_listFile = new QRadioButton(QStringLiteral("The puzzles of a &text file:"), sourceBox);
    m_file = new QLineEdit(proposed.listFile, sourceBox);
    m_file->setPlaceholderText(QStringLiteral("one puzzle per line, or grids"));
    // Wide enough to show the whole placeholder, with 24 pixels over for the frame and margins.
    m_file->setMinimumWidth(m_file->fontMetrics().horizontalAdvance(m_file->placeholderText()) + 24);
    m_browse = new QPushButton(QStringLiteral("&Browse..."), sourceBox);
    m_board = new QRadioButton(QStringLiteral("The puzzle on the &board"), sourceBox);

    // The button ids are the BookSource values, which lets choice() cast the checked id straight
    // back to a source.
    m_sources->addButton(m_newPuzzles, static_cast<int>(BookSource::NewPuzzles));
    m_sources->addButton(m_listFile, static_cast<int>(BookSource::ListFile));
    m_sources->addButton(m_board, static_cast<int>(BookSource::Board));
    // One button is checked from here on, and the group is exclusive, so checkedId() never returns
    // its "none" value of -1.
    m_sources->button(static_cast<int>(proposed.source))->setChecked(true);

    sourceGrid->addWidget(m_newPuzzles, 0, 0);
    sourceGrid->addWidget(m_level, 0, 1);
    sourceGrid->addWidget(countLabel, 1, 0, Qt::AlignRight);
    sourceGrid->addWidget(m_count, 1, 1);
    sourceGrid->addWidget(seedLabel, 2, 0, Qt::AlignRight);
    sourceGrid->addWidget(m_seed, 2, 1, 1, 2);
    sourceGrid->addWidget(m_listFile, 3, 0);
    sourceGrid->addWidget(m_file, 3, 1);
    sourceGrid->addWidget(m_browse, 3, 2);
    sourceGrid->addWidget(m_board, 4, 0, 1, 3);

    auto* pageForm = new QFormLayout;
    m_perPage = new QComboBox(this);
    for (const int perPage : paper::PuzzlesPerPageChoices)
        m_perPage->addItem(QString::number(perPage), perPage);
    // findData gives -1 for a number of puzzles that is not offered; the first entry is then
    // selected instead of leaving the list without a selection.
    m_perPage->setCurrentIndex(std::max(0, m_perPage->findData(proposed.perPage)));
    m_title = new QLineEdit(proposed.title, this);
    m_title->setPlaceholderText(QStringLiteral("none"));
    pageForm->addRow(QStringLiteral("Puzzles to a &page:"), m_perPage);
    pageForm->addRow(QStringLiteral("T&itle:"), m_title);
    m_answers = new QCheckBox(QStringLiteral("&Answers on pages of their own after the puzzles"), this);
    m_answers->setChecked(proposed.answers);
    m_levels = new QCheckBox(QStringLiteral("Each puzzle's &level and hardest technique"), this);
    m_levels->setChecked(proposed.levels);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Only the caption changes. The button keeps its accept role, so pressing it still raises
    // accepted().
    m_buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Print..."));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sourceBox);
    layout->addLayout(pageForm);
    layout->addWidget(m_answers);
    layout->addWidget(m_levels);
    layout->addWidget(m_buttons);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_browse, &QPushButton::clicked, this, &PrintPuzzlesDialog::chooseListFile);
    // Connected after the controls have their first values, so none of the settings above runs
    // updateState on a half-built dialog. Changing the source toggles two buttons and calls it
    // twice, which does no harm because it works everything out afresh from the controls.
    connect(m_sources, &QButtonGroup::idToggled, this, &PrintPuzzlesDialog::updateState);
    connect(m_seed, &QLineEdit::textChanged, this, &PrintPuzzlesDialog::updateState);
    connect(m_file, &QLineEdit::textChanged, this, &PrintPuzzlesDialog::updateState);
    // Names for the tests that fill the dialog in.
    m_level->setObjectName(QStringLiteral("level"));
    m_seed->setObjectName(QStringLiteral("seed"));
    m_count->setObjectName(QStringLiteral("count"));
    m_file->setObjectName(QStringLiteral("listFile"));
    m_perPage->setObjectName(QStringLiteral("perPage"));
    m_title->setObjectName(QStringLiteral("title"));
    // Brings the greying and the OK button in line with the proposed choice, which no signal has
    // reported.
    updateState();
}

// The file dialog starts from the name already in the field. Setting a new name raises
// textChanged, and through it updateState, so OK follows without a call here.
void PrintPuzzlesDialog::chooseListFile()
{
    const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("The puzzles to print"),
        m_file->text(), QStringLiteral("Text files (*.txt);;All files (*)"));
    // A cancelled file dialog returns an empty name, and the field then keeps what it had.
    if (!name.isEmpty())
        m_file->setText(name);
}

void PrintPuzzlesDialog::updateState()
{
    const bool generated = m_newPuzzles->isChecked();
    const bool listed = m_listFile->isChecked();
    m_level->setEnabled(generated);
    m_seed->setEnabled(generated);
    m_count->setEnabled(generated);
    m_file->setEnabled(listed);
    m_browse->setEnabled(listed);
    // New puzzles need a seed that can be read, a list needs a file name, and the board needs
    // nothing more. Whether the file exists or holds puzzles is not examined here.
    const bool complete
        = generated ? seedOf(m_seed->text()).has_value() : !listed || !m_file->text().isEmpty();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(complete);
}

// Fields of the sources that are not chosen are copied too, so the result must be read together
// with its source.
PrintPuzzlesChoice PrintPuzzlesDialog::choice() const
{
    PrintPuzzlesChoice choice;
    choice.source = static_cast<BookSource>(m_sources->checkedId());
    choice.level = static_cast<Level>(m_level->currentData().toInt());
    // The seed can be unreadable only while another source is chosen, as OK is disabled otherwise;
    // it then becomes 0.
    choice.seed = seedOf(m_seed->text()).value_or(0);
    choice.count = m_count->value();
    choice.listFile = m_file->text();
    choice.perPage = m_perPage->currentData().toInt();
    choice.title = m_title->text();
    choice.answers = m_answers->isChecked();
    choice.levels = m_levels->isChecked();
    return choice;
}

// Both radio buttons share this dialog as parent, which makes them exclude each other without a
// button group. The first starts checked, so there is an answer even if the user just presses
// Print.
PrintPuzzleDialog::PrintPuzzleDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Print Puzzle"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("The puzzle on the board, alone on a clean page:"), this));
    m_givensOnly = new QRadioButton(QStringLiteral("The &givens only"), this);
    m_withDigits = new QRadioButton(QStringLiteral("The givens and &your digits, in their own ink"), this);
    m_givensOnly->setChecked(true);
    layout->addWidget(m_givensOnly);
    layout->addWidget(m_withDigits);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Print..."));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Meaningful once the dialog has been accepted; the state of the buttons is the same after a
// cancel.
bool PrintPuzzleDialog::withUsersDigits() const
{
    return m_withDigits->isChecked();
}

} // namespace sudoku
