// The lines scripts and golden sessions read stay byte for byte what they
// were: `solve --continue --explain` and `hint` over every shipped
// collection, held to digests of the output the program gave before its
// teaching side moved onto the technique registry and inference graphs.
// A difference here means a changed word, order or line somewhere in
// thousands of deductions; `solve --continue --explain FILE | diff` against
// an older build shows where.

#include "cli_fixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace sudoku::cli {
namespace {

std::uint64_t fnv1a(const std::string& text)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char ch : text) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

struct DigestCase
{
    const char* collection;
    std::uint64_t explain; // solve --continue --explain --jobs 1
    std::size_t explainSize;
    std::uint64_t hint;
    std::size_t hintSize;
};

void PrintTo(const DigestCase& c, std::ostream* os)
{
    *os << c.collection;
}

class ExplainDigest : public ::testing::TestWithParam<DigestCase>
{
};

TEST_P(ExplainDigest, TheExplainAndHintLinesAreUnchanged)
{
    const DigestCase& c = GetParam();
    const std::string path = std::string(SUDOKU_PUZZLE_DIR) + "/" + c.collection;
    const Outcome explain = commandLine({ "solve", "--continue", "--explain", "--jobs", "1", path });
    ASSERT_EQ(explain.status, 0) << explain.err;
    EXPECT_EQ(explain.out.size(), c.explainSize);
    EXPECT_EQ(fnv1a(explain.out), c.explain);
    const Outcome hint = commandLine({ "hint", path });
    ASSERT_EQ(hint.status, 0) << hint.err;
    EXPECT_EQ(hint.out.size(), c.hintSize);
    EXPECT_EQ(fnv1a(hint.out), c.hint);
}

INSTANTIATE_TEST_SUITE_P(Collections, ExplainDigest,
    ::testing::Values(
        DigestCase { "euler96.txt", 0x09cec0240df88e71ull, 555140, 0x6d2436c219762551ull, 2636 },
        DigestCase { "hardest.txt", 0x685355e75edf58f1ull, 100347, 0x5e8208643569db87ull, 613 },
        DigestCase { "top95.txt", 0xa151ede3f0f8162eull, 785465, 0xf880a299b33fcb96ull, 5264 },
        // Puzzle 125's hint is a Finned Swordfish where the solution's digit was told before, and
        // puzzle 611's an ALS-XZ where a trial was given.
        DigestCase { "top1465.txt", 0x5c4bee256a9c6ca6ull, 11999472, 0xf67285314d0aba89ull, 80567 },
        DigestCase {
            "sudoku17-first1000.txt", 0x34e8dc4c1bef9425ull, 10949617, 0x67e0c7f63ba68ba7ull, 52802 }),
    [](const ::testing::TestParamInfo<DigestCase>& info) {
        std::string name = info.param.collection;
        name = name.substr(0, name.find_first_of("-."));
        return name;
    });

} // namespace
} // namespace sudoku::cli
