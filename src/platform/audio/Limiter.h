#pragma once

#include <span>

namespace quillomo {

/// Turns a mix down, at once, as far as keeps it within full scale, and slowly up again. Sounds that start
/// together would otherwise crackle.
class Limiter {
public:
    void apply(std::span<float> samples);

private:
    float gain_ = 1;
};

} // namespace quillomo
