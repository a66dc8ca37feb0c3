#pragma once

#include "levels/LevelBook.h"

#include <string>

namespace quillomo {

/// A book with one shape of each class and no levels.
inline LevelBook bookOfShapes() {
    LevelBook book;
    book.addShapes({"test.shapes", "1001 c \n 2001 c n \n 3001 c n s \n 4001 c n s nn \n 5001 c n ne se s"});
    return book;
}

/// The game's own levels, with this text in the place of one of them. Its format is in docs/levels.md.
inline LevelBook gameLevelsWith(int level, const std::string& text) {
    LevelBook book = LevelBook::fromFolder(QUILLOMO_LEVELS_DIR);
    book.setLevel(level, {"test.level", text});
    return book;
}

} // namespace quillomo
