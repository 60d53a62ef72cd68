/*
 * Keeps a board and a candidate table, and spreads each change by scanning the board with a fixed
 * list of techniques. The scan has no outer loop: removeCandidate and the placements set m_changed
 * and call drawCell, which runs a whole new scan before it paints, so scans nest until nothing
 * more follows. A technique must therefore expect the board to have changed after such a call.
 * Cells run from 1 to 81 in reading order and ' ' marks an empty one, so newPuzzle has to come
 * before the first digit: a fresh engine's zeroed board reads as filled.
 */
#include "reference_engine.h"

namespace sudoku::reference {

namespace {
// Top left cell of each box; boxCell counts on from here in reading order, so boxCell(31, 6) is 31
// + 9 + 2 = 42.
constexpr std::array<int, 9> Boxes { 1, 4, 7, 28, 31, 34, 55, 58, 61 };
char ch(int digit)
{
    return static_cast<char>(48 + digit);
}
} // namespace

CandidateMask ReferenceEngine::candidateMask(int cell) const
{
    CandidateMask mask = 0;
    for (int d = 1; d <= 9; ++d) {
        if (m_cand.at(cell).at(d))
            mask |= digitBit(d);
    }
    return mask;
}

// --- Primitives ---

void ReferenceEngine::removeCandidate(int cell, int digit)
{
    // Cleared first, so a call that removes nothing also leaves the flag down and a later drawCell
    // does not scan for it.
    m_changed = false;
    if (m_board.at(cell) != ' ')
        return;
    if (!m_cand.at(cell).at(digit))
        return;
    m_cand.at(cell).at(digit) = false;
    m_changed = true;
    // With m_changed set this can run a complete nested scan before returning, so the caller's
    // cells may have been filled or lost candidates by then.
    drawCell(cell);
}

// Writes the table directly, with no painting and no scan, unlike removeCandidate. Placements use
// it to clear a cell they have just filled.
void ReferenceEngine::setCellCandidates(int cell, bool value)
{
    for (int d = 1; d <= 9; ++d)
        m_cand.at(cell).at(d) = value;
}

int ReferenceEngine::candidateCount(int cell) const
{
    int count = 0;
    for (int d = 1; d <= 9; ++d) {
        if (m_cand.at(cell).at(d))
            ++count;
    }
    return count;
}

int ReferenceEngine::placedCount() const
{
    int count = 0;
    for (int c = 1; c <= 81; ++c) {
        if (m_board.at(c) != ' ')
            ++count;
        // An empty cell without candidates is a contradiction. It is reported as 99, which no real
        // count can reach, and it ends the sweep at once; typeDigit and trialStep test for it.
        if (m_board.at(c) == ' ' && candidateCount(c) == 0)
            return 99;
    }
    return count;
}

bool ReferenceEngine::sameCandidates(int a, int b) const
{
    for (int d = 1; d <= 9; ++d) {
        if (m_cand.at(a).at(d) != m_cand.at(b).at(d))
            return false;
    }
    return true;
}

// Gives everything filled or removed since the last stamp one new move number, so a typed digit
// and all that the scan drew from it are undone together. A stamp of 0 means not yet numbered, and
// stamps already set are kept. After newPuzzle the first typed digit becomes move 2.
void ReferenceEngine::stampMove()
{
    ++m_moveCount;
    for (int c = 1; c <= 81; ++c) {
        if (m_board.at(c) != ' ' && m_cellStamp.at(c) == 0)
            m_cellStamp.at(c) = m_moveCount;
        for (int d = 1; d <= 9; ++d) {
            if (!m_cand.at(c).at(d) && m_candStamp.at(c).at(d) == 0)
                m_candStamp.at(c).at(d) = m_moveCount;
        }
    }
}

void ReferenceEngine::undoMove()
{
    for (int c = 1; c <= 81; ++c) {
        // Only what carries the latest number goes back; digits and removals of earlier moves have
        // lower stamps and stay.
        if (m_cellStamp.at(c) == m_moveCount) {
            m_board.at(c) = ' ';
            m_cellStamp.at(c) = 0;
        }
        for (int d = 1; d <= 9; ++d) {
            if (m_candStamp.at(c).at(d) == m_moveCount) {
                m_cand.at(c).at(d) = true;
                m_candStamp.at(c).at(d) = 0;
            }
        }
    }
    --m_moveCount;
    redrawAll();
}

void ReferenceEngine::drawCell(int cell)
{
    // The scan comes before the painting, so the cell is shown as the scan leaves it. During a
    // rebuild no scan starts, because the candidates are only partly restored.
    if (m_changed && !manualMode && !m_rebuild)
        runScan();
    // A trial runs its scans through here but must show nothing, as its board may be thrown away.
    if (m_trialActive)
        return;
    CellLook look;
    if (m_board.at(cell) != ' ') {
        look.kind = CellLook::Kind::Digit;
        look.digit = m_board.at(cell);
        if (m_painter)
            m_painter->paintCell(cell, look);
        // Outside a trial a painted digit leaves its cell without candidates, so candidateCount
        // gives 0 and the pair techniques pass over it without looking at the board.
        setCellCandidates(cell, false);
        m_changed = false;
    } else if (!m_boardBlank) {
        look.kind = CellLook::Kind::Candidates;
        look.candidates = candidateMask(cell);
        if (m_painter)
            m_painter->paintCell(cell, look);
        m_changed = false;
    } else if (m_painter) {
        m_painter->paintCell(cell, look);
    }
}

void ReferenceEngine::redrawAll()
{
    for (int c = 1; c <= 81; ++c)
        drawCell(c);
}

// --- Scan ---

bool ReferenceEngine::boxHasDigit(int cell, char c) const
{
    // Steps back to the box's first column, then up to its first row. For cell 51, t becomes 49,
    // whose row index 49 / 9 = 5 lies two rows into its band, so t ends at 49 - 18 = 31. After the
    // first step t is in column 1, 4 or 7, which is why t / 9 gives the row without subtracting
    // one.
    int t = cell - ((cell - 1) % 3);
    t = t - 9 * ((t / 9) % 3);
    for (int i = 0; i <= 2; ++i) {
        for (int j = 0; j <= 2; ++j) {
            if (m_board.at(t + i + 9 * j) == c)
                return true;
        }
    }
    return false;
}

bool ReferenceEngine::rowHasDigit(int cell, char c) const
{
    const int start = cell - ((cell - 1) % 9);
    for (int i = 0; i < 9; ++i) {
        if (m_board.at(start + i) == c)
            return true;
    }
    return false;
}

bool ReferenceEngine::columnHasDigit(int cell, char c) const
{
    for (int i = 0; i <= 8; ++i) {
        if (m_board.at(9 * i + ((cell - 1) % 9) + 1) == c)
            return true;
    }
    return false;
}

// Normally this only takes candidates away, so removals made by the techniques survive. With
// m_rebuild set each candidate of an empty cell is first restored and then tested against box, row
// and column, which forgets those removals; they have to be found again by a later scan.
void ReferenceEngine::recomputeCandidates()
{
    for (int c = 1; c <= 81; ++c) {
        m_changed = false;
        if (m_board.at(c) != ' ')
            continue;
        for (int d = 1; d <= 9; ++d) {
            if (m_rebuild)
                m_cand.at(c).at(d) = true;
            if (boxHasDigit(c, ch(d)))
                removeCandidate(c, d);
            if (rowHasDigit(c, ch(d)))
                removeCandidate(c, d);
            if (columnHasDigit(c, ch(d)))
                removeCandidate(c, d);
        }
        drawCell(c);
    }
    // Lowered only after the whole sweep, so the next scan starts from complete candidates.
    m_rebuild = false;
}

// The direct removals go first because the techniques read the candidates they leave. The order of
// the techniques also decides the order of the paints. With manualScan set, only the direct
// removals are done.
void ReferenceEngine::runScan()
{
    m_changed = false;
    recomputeCandidates();
    if (manualScan)
        return;
    nakedSingles();
    hiddenSingleRows();
    hiddenSingleColumns();
    hiddenSingleBoxes();
    nakedPairRows();
    nakedPairColumns();
    nakedPairBoxes();
    bandPatterns();
    boxPairDigits();
}

// --- Single placements ---

int ReferenceEngine::soleCandidate(int cell) const
{
    if (candidateCount(cell) != 1)
        return 0;
    for (int d = 1; d <= 9; ++d) {
        if (m_cand.at(cell).at(d))
            return d;
    }
    return 0;
}

void ReferenceEngine::nakedSingles()
{
    m_changed = false;
    for (int c = 1; c <= 81; ++c) {
        const int d = m_board.at(c) == ' ' ? soleCandidate(c) : 0;
        if (d > 0) {
            m_board.at(c) = ch(d);
            setCellCandidates(c, false);
            drawCell(c);
            recomputeCandidates();
            // Left up so that the next single in this sweep scans before it is painted. The first
            // one finds the flag down: its drawCell only paints, and the removals in
            // recomputeCandidates start the scans.
            m_changed = true;
        }
    }
}

void ReferenceEngine::hiddenSingleRows()
{
    m_changed = false;
    for (int r = 0; r <= 8; ++r) {
        std::array<int, 10> tally {};
        for (int c = 0; c <= 8; ++c) {
            const int cell = r * 9 + c + 1;
            if (m_board.at(cell) == ' ') {
                for (int d = 1; d <= 9; ++d) {
                    if (m_cand.at(cell).at(d))
                        ++tally.at(d);
                }
            }
        }
        for (int d = 1; d <= 9; ++d) {
            if (tally.at(d) != 1)
                continue;
            for (int c = 0; c <= 8; ++c) {
                const int x = r * 9 + c + 1;
                // The tally was taken before any placement in this row, and a nested scan may
                // since have filled the cell or removed the digit, so both are checked again.
                if (m_cand.at(x).at(d) && m_board.at(x) == ' ') {
                    m_changed = true;
                    m_board.at(x) = ch(d);
                    setCellCandidates(x, false);
                    drawCell(x);
                }
            }
        }
    }
}

void ReferenceEngine::hiddenSingleColumns()
{
    m_changed = false;
    for (int c = 0; c <= 8; ++c) {
        std::array<int, 10> tally {};
        for (int r = 0; r <= 8; ++r) {
            const int cell = r * 9 + c + 1;
            if (m_board.at(cell) == ' ') {
                for (int d = 1; d <= 9; ++d) {
                    if (m_cand.at(cell).at(d))
                        ++tally.at(d);
                }
            }
        }
        for (int d = 1; d <= 9; ++d) {
            if (tally.at(d) != 1)
                continue;
            for (int r = 0; r <= 8; ++r) {
                const int x = r * 9 + c + 1;
                if (m_cand.at(x).at(d) && m_board.at(x) == ' ') {
                    m_changed = true;
                    m_board.at(x) = ch(d);
                    setCellCandidates(x, false);
                    // The candidates are brought up to date before the cell is painted, the
                    // reverse of the row version, so consequences elsewhere are painted ahead of
                    // this digit. The return then ends the sweep: one call places at most one
                    // digit itself.
                    recomputeCandidates();
                    drawCell(x);
                    return;
                }
            }
        }
    }
}

void ReferenceEngine::hiddenSingleBoxes()
{
    m_changed = false;
    for (int c = 0; c <= 8; ++c) {
        for (int r = 0; r <= 8; ++r) {
            // Start of the box holding row r and column c, both from 0: r = 7 and c = 4 give 54 +
            // 3 + 1 = 58. As r and c walk all 81 cells, each box is visited nine times, with a
            // fresh tally on each visit.
            const int s = (3 * (r / 3)) * 9 + 3 * (c / 3) + 1;
            std::array<int, 10> tally {};
            for (int i = 0; i <= 2; ++i) {
                for (int j = 0; j <= 2; ++j) {
                    const int cell = s + i + 9 * j;
                    if (m_board.at(cell) == ' ') {
                        for (int d = 1; d <= 9; ++d) {
                            if (m_cand.at(cell).at(d))
                                ++tally.at(d);
                        }
                    }
                }
            }
            for (int d = 1; d <= 9; ++d) {
                if (tally.at(d) != 1)
                    continue;
                for (int i = 0; i <= 2; ++i) {
                    for (int j = 0; j <= 2; ++j) {
                        const int x = s + i + 9 * j;
                        if (m_cand.at(x).at(d) && m_board.at(x) == ' ') {
                            m_changed = true;
                            m_board.at(x) = ch(d);
                            setCellCandidates(x, false);
                            drawCell(x);
                        }
                    }
                }
            }
        }
    }
}

// --- Pair eliminations ---

void ReferenceEngine::nakedPairRows()
{
    m_changed = false;
    for (int r = 0; r <= 8; ++r) {
        for (int c = 0; c <= 8; ++c) {
            const int a = r * 9 + c + 1;
            if (candidateCount(a) != 2)
                continue;
            for (int b = a + 1; b <= r * 9 + 9; ++b) {
                if (candidateCount(b) != 2)
                    continue;
                // Cell a was counted before this loop, and removals made for an earlier b may have
                // changed it. Being equal to b, which has just been counted as two, is what keeps
                // the searches for d1 and d2 within 1 to 9.
                bool equal = true;
                for (int d = 1; d <= 9; ++d) {
                    if (m_cand.at(a).at(d) != m_cand.at(b).at(d))
                        equal = false;
                }
                if (!equal)
                    continue;
                int d1 = 1;
                while (!m_cand.at(a).at(d1))
                    ++d1;
                int d2 = d1 + 1;
                while (!m_cand.at(a).at(d2))
                    ++d2;
                for (int k = 0; k <= 8; ++k) {
                    const int other = r * 9 + k + 1;
                    if (m_board.at(other) == ' ' && other != a && other != b) {
                        removeCandidate(other, d1);
                        removeCandidate(other, d2);
                    }
                }
            }
        }
    }
}

void ReferenceEngine::nakedPairColumns()
{
    m_changed = false;
    for (int c = 0; c <= 8; ++c) {
        for (int r = 0; r <= 7; ++r) {
            const int a = r * 9 + c + 1;
            if (candidateCount(a) != 2)
                continue;
            // Takes the nearest cell below with two candidates and compares a with that one alone;
            // if the two differ, the sweep moves on to the next a. The row version tries each
            // later cell instead.
            int b = a + 9;
            while (b <= 81 && candidateCount(b) != 2)
                b += 9;
            if (b > 81)
                continue;
            bool equal = true;
            for (int d = 1; d <= 9; ++d) {
                if (m_cand.at(a).at(d) != m_cand.at(b).at(d))
                    equal = false;
            }
            if (!equal)
                continue;
            int d1 = 1;
            while (!m_cand.at(a).at(d1))
                ++d1;
            int d2 = d1 + 1;
            while (!m_cand.at(a).at(d2))
                ++d2;
            for (int k = 0; k <= 8; ++k) {
                const int other = k * 9 + c + 1;
                if (m_board.at(other) == ' ' && other != a && other != b) {
                    removeCandidate(other, d1);
                    removeCandidate(other, d2);
                }
            }
        }
    }
}

void ReferenceEngine::nakedPairBoxes()
{
    m_changed = false;
    for (const int s : Boxes) {
        for (int k = 1; k <= 8; ++k) {
            const int a = boxCell(s, k);
            if (candidateCount(a) != 2)
                continue;
            for (int m = k + 1; m <= 9; ++m) {
                const int b = boxCell(s, m);
                if (candidateCount(b) != 2)
                    continue;
                // Read from b, whose count has just been checked; a may have changed since its own
                // check.
                int d1 = 1;
                while (!m_cand.at(b).at(d1))
                    ++d1;
                int d2 = d1 + 1;
                while (!m_cand.at(b).at(d2))
                    ++d2;
                if (sameCandidates(a, b)) {
                    for (int j = 1; j <= 9; ++j) {
                        const int other = boxCell(s, j);
                        if (other != a && other != b && m_board.at(other) == ' ') {
                            removeCandidate(other, d1);
                            removeCandidate(other, d2);
                        }
                    }
                }
            }
        }
    }
}

// Expects b at or after a. Equal cells mean no second place was found, and a b beyond the row's
// end means the two do not share a row: for a = 31 and b = 42 the row ends at 36, so nothing
// happens.
void ReferenceEngine::removeFromRowExcept(int a, int b, int digit)
{
    const int start = a - ((a - 1) % 9);
    if (a == b || b >= start + 9)
        return;
    for (int cell = start; cell <= start + 8; ++cell) {
        if (cell != a && cell != b)
            removeCandidate(cell, digit);
    }
}

void ReferenceEngine::removeFromColumnExcept(int a, int b, int digit)
{
    // Both cells come from one box, where a distance of 9 or 18 means the same column.
    const int difference = a > b ? a - b : b - a;
    if (a == b || (difference != 9 && difference != 18))
        return;
    const int c = (a - 1) % 9;
    for (int r = 0; r <= 8; ++r) {
        const int cell = r * 9 + c + 1;
        if (cell != a && cell != b)
            removeCandidate(cell, digit);
    }
}

// Looks in each box for digits with exactly two places left. If both places share a row or column,
// the digit leaves the rest of that line; if two such digits share both places, all other digits
// leave those two cells.
void ReferenceEngine::boxPairDigits()
{
    m_changed = false;
    for (const int s : Boxes) {
        std::array<int, 10> tally {};
        std::array<int, 10> list {};
        int n = 0;
        for (int k = 1; k <= 9; ++k) {
            for (int d = 1; d <= 9; ++d) {
                if (m_cand.at(boxCell(s, k)).at(d))
                    ++tally.at(d);
            }
        }
        for (int d = 1; d <= 9; ++d) {
            if (tally.at(d) != 2)
                continue;
            list.at(++n) = d;
            for (int k = 1; k <= 8; ++k) {
                if (!m_cand.at(boxCell(s, k)).at(d))
                    continue;
                int a = boxCell(s, k);
                int b = a;
                // Until a second place is found b equals a and both helpers return at once. The
                // same happens when k reaches the second place, as no later cell holds the digit.
                for (int m = k + 1; m <= 9; ++m) {
                    if (m_cand.at(boxCell(s, m)).at(d))
                        b = boxCell(s, m);
                    removeFromRowExcept(a, b, d);
                    removeFromColumnExcept(a, b, d);
                }
            }
            if (n < 2)
                continue;
            for (int i = 1; i <= n - 1; ++i) {
                for (int j = i + 1; j <= n; ++j) {
                    const int x = list.at(i);
                    const int y = list.at(j);
                    for (int p = 1; p <= 8; ++p) {
                        for (int q = p + 1; q <= 9; ++q) {
                            const int pc = boxCell(s, p);
                            const int qc = boxCell(s, q);
                            // Tests the current candidates, not the tally. A scan only takes
                            // candidates away, so a digit counted twice has no third place, and
                            // two cells that both still hold x and y must take them between them.
                            if (m_cand.at(pc).at(x) && m_cand.at(qc).at(x) && m_cand.at(pc).at(y)
                                && m_cand.at(qc).at(y)) {
                                for (int z = 1; z <= 9; ++z) {
                                    if (z == x || z == y)
                                        continue;
                                    removeCandidate(pc, z);
                                    removeCandidate(qc, z);
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

// --- Band patterns ---

int ReferenceEngine::position(int c, int x)
{
    // Moves within the band of three rows, wrapping at its edges: x / 9 rows down and x % 9 + 1
    // columns right, the extra one because c counts from 1. From cell 1, offset 11 gives row 2,
    // column 4, which is cell 13. Offsets 11 and 20 reach the next box, 14 and 23 the one after,
    // one or two rows down.
    return 27 * ((c - 1) / 27) + 9 * ((((c - 1) / 9) + (x / 9)) % 3) + ((c + x) % 9) + 1;
}

void ReferenceEngine::markFullRowSegments()
{
    for (int s = 1; s <= 79; s += 3) {
        m_segmentFull.at(s) = false;
        m_segmentFull.at(s + 1) = false;
        m_segmentFull.at(s + 2) = false;
        if (m_board.at(s) != ' ' && m_board.at(s + 1) != ' ' && m_board.at(s + 2) != ' ') {
            m_segmentFull.at(s) = true;
            m_segmentFull.at(s + 1) = true;
            m_segmentFull.at(s + 2) = true;
        }
    }
}

// Suppose cell 1 holds 5 and cells 13 to 15 are full without a 5. The middle box cannot have its 5
// in row 1 or row 2, so it is in row 3, and the right box loses 5 from its part of row 3, cells 25
// to 27. Here 13 is the probe and 25 the target. A probe with an empty cell proves nothing, since
// the digit might still go there.
void ReferenceEngine::bandPattern(int cell, int probeOffset, int targetOffset)
{
    const char d = m_board.at(cell);
    const int p = position(cell, probeOffset);
    if (!m_segmentFull.at(p))
        return;
    const int ps = p - ((p - 1) % 3);
    if (m_board.at(ps) == d || m_board.at(ps + 1) == d || m_board.at(ps + 2) == d)
        return;
    const int t = position(cell, targetOffset);
    const int ts = t - ((t - 1) % 3);
    for (int i = 0; i <= 2; ++i)
        removeCandidate(ts + i, d - 48);
}

void ReferenceEngine::bandPatterns()
{
    m_changed = false;
    markFullRowSegments();
    for (int c = 1; c <= 81; ++c) {
        if (m_board.at(c) != ' ' && !m_segmentFull.at(c)) {
            // The four calls cover both other boxes and both other rows as probe; the target is
            // then always the remaining box in the remaining row.
            bandPattern(c, 11, 23);
            bandPattern(c, 14, 20);
            bandPattern(c, 20, 14);
            bandPattern(c, 23, 11);
        }
    }
}

// --- Bivalue trial ---

void ReferenceEngine::trialStep()
{
    for (int c = 1; c <= 81; ++c) {
        if (candidateCount(c) != 2)
            continue;
        int d1 = 1;
        while (!m_cand.at(c).at(d1))
            ++d1;
        int d2 = d1 + 1;
        while (!m_cand.at(c).at(d2))
            ++d2;
        // Both trials of a cell start from this copy. The guess is scanned through drawCell with
        // m_trialActive set, so its consequences are worked out without being painted.
        m_savedBoard = m_board;
        m_savedCand = m_cand;
        m_board.at(c) = ch(d1);
        m_trialActive = true;
        m_changed = true;
        drawCell(c);
        int r = placedCount();
        // The guess filled the board, so it is kept as it stands and painted now that the trial is
        // over.
        if (r == 81) {
            m_trialActive = false;
            m_changed = true;
            redrawAll();
            return;
        }
        // Anything short of a full board is rolled back before the result is judged, so a
        // contradiction and an undecided trial both leave no trace.
        m_board = m_savedBoard;
        m_cand = m_savedCand;
        // The first digit leads to a contradiction, so the second is placed for good, with
        // painting on again. Below, the roles are swapped for the second digit.
        if (r == 99) {
            m_trialActive = false;
            m_board.at(c) = ch(d2);
            m_changed = true;
            drawCell(c);
            setCellCandidates(c, false);
            return;
        }
        m_board.at(c) = ch(d2);
        m_trialActive = true;
        m_changed = true;
        drawCell(c);
        r = placedCount();
        if (r == 81) {
            m_trialActive = false;
            m_changed = true;
            redrawAll();
            return;
        }
        m_board = m_savedBoard;
        m_cand = m_savedCand;
        if (r == 99) {
            m_trialActive = false;
            m_board.at(c) = ch(d1);
            setCellCandidates(c, false);
            m_changed = true;
            drawCell(c);
            return;
        }
        // Neither digit settled the cell; the board is as it was before, and the next cell with
        // two candidates is tried.
        m_trialActive = false;
    }
}

void ReferenceEngine::continueCommand()
{
    for (;;) {
        const int p = placedCount();
        trialStep();
        // Stops on a full board or when the step left the count as it was. A contradiction that
        // persists reads as 99 both times and ends the loop too.
        if (placedCount() == 81 || placedCount() == p)
            return;
    }
}

// --- The window's part ---

void ReferenceEngine::newPuzzle()
{
    // Set before redrawAll, so drawCell paints the cells blank instead of showing all nine
    // candidates in each.
    m_boardBlank = true;
    for (int c = 1; c <= 81; ++c) {
        m_board.at(c) = ' ';
        m_savedBoard.at(c) = ' ';
        m_segmentFull.at(c) = false;
        m_cellStamp.at(c) = 0;
        for (int d = 1; d <= 9; ++d) {
            m_cand.at(c).at(d) = true;
            m_savedCand.at(c).at(d) = true;
            m_candStamp.at(c).at(d) = 0;
        }
    }
    redrawAll();
    m_currentCell = 1;
    manualMode = false;
    manualScan = false;
    m_moveCount = 1;
}

void ReferenceEngine::typeDigit(int cell, int digit)
{
    m_currentCell = cell;
    m_boardBlank = false;
    const char c = ch(digit);
    // A digit already in the box, column or row is ignored, and that includes typing a cell's own
    // digit again. The cell has still become the current one.
    if (boxHasDigit(cell, c) || columnHasDigit(cell, c) || rowHasDigit(cell, c))
        return;
    if (m_board.at(cell) != ' ') {
        m_board.at(cell) = ' ';
        // The old digit had removed candidates elsewhere, and plain recomputing never gives any
        // back, so the whole table is rebuilt without it.
        m_rebuild = true;
        recomputeCandidates();
    }
    m_board.at(cell) = c;
    m_changed = true;
    setCellCandidates(cell, false);
    drawCell(cell);
    // Stamped after drawCell has finished its scans, so their results get this move's number, and
    // before the test below, so that undoMove has something to take back.
    stampMove();
    if (placedCount() == 99)
        undoMove();
    // On a full board the search for an empty cell would never end. Otherwise it moves forward
    // from the current cell, going from 81 round to 1.
    if (placedCount() != 81) {
        while (m_board.at(m_currentCell) != ' ')
            m_currentCell = m_currentCell % 81 + 1;
    }
}

void ReferenceEngine::undo()
{
    undoMove();
}

} // namespace sudoku::reference
