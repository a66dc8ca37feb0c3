#pragma once

#include <memory>

namespace quillomo {

/// How many animations of one kind are running. Each holds a token, so that the count also goes down when
/// an animation is cut short and its callback is dropped.
class AnimationCount {
public:
    /// Counts as one until it is released or its last copy has gone.
    class Token {
    public:
        Token() = default;

        void release() const {
            if (share_)
                share_->reset();
        }

    private:
        friend class AnimationCount;
        using Share = std::shared_ptr<const int>;

        explicit Token(const Share& share) : share_(std::make_shared<Share>(share)) {}

        std::shared_ptr<Share> share_;
    };

    AnimationCount() = default;
    AnimationCount(const AnimationCount&) = delete;
    AnimationCount& operator=(const AnimationCount&) = delete;

    [[nodiscard]] Token hold() { return Token(shared_); }
    [[nodiscard]] bool isZero() const { return shared_.use_count() == 1; }

private:
    Token::Share shared_ = std::make_shared<const int>();
};

} // namespace quillomo
