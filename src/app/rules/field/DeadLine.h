#pragma once

namespace quillomo {

struct Field;

/// How near the balls and obstacles have come to the dead line, from the safest to the worst.
enum class LineDanger { None, Close, Near, Over };

[[nodiscard]] LineDanger lineDanger(const Field& field);

} // namespace quillomo
