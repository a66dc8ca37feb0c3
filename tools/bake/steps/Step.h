#pragma once

namespace quillomo {

class Plan;

/// Turns one kind of source into outputs.
class Step {
public:
    virtual ~Step() = default;

    /// Reads its sources under `plan.assets()`. Throws `SourceError` for a faulty one.
    virtual void addTo(Plan& plan) const = 0;
};

} // namespace quillomo
