/*
 * Draws whole numbers from the shared generator, and builds sets of distinct numbers from such
 * draws by leaving out repeats.
 */
#include "app/rules/Dice.h"

#include "base/Log.h"
#include "base/RandomGenerator.h"

#include <algorithm>
#include <cstdlib>

namespace quillomo {

std::vector<int> Dice::myRandomRangeN(int from, int to, int nCount) {
    if (to - from + 1 < nCount) {
        logError("Random range less than count!!");
        return {};
    }
    std::vector<int> drawn;
    // The check above guarantees enough different numbers. Repeats are drawn again, so the number
    // of draws varies.
    while (std::ssize(drawn) < nCount) {
        const int number = myRandomRange(from, to);
        if (std::ranges::find(drawn, number) == drawn.end())
            drawn.push_back(number);
    }
    return drawn;
}

int GeneratorDice::myRandomRange(int from, int to) {
    // This case uses up no draw.
    if (from == 0 && to == 0)
        return 0;
    const int n = std::abs(to - from) + 1;
    // The generator is reseeded every second from only 1000 seeds; skipping draws varies what follows.
    for (int skipped = generator_.draw(n) % 5; skipped > 0; --skipped)
        static_cast<void>(generator_.draw(n));
    // A draw counts from 1: for 5 to 8, `n` is 4, a draw of 1 gives 5 and a draw of 4 gives 8.
    return from + generator_.draw(n) - 1;
}

} // namespace quillomo
