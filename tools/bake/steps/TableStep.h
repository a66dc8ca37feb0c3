#pragma once

#include "bake/steps/Step.h"

namespace quillomo {

/// Joins the files of tables/, and the tables that earlier steps have made, into the data file.
class TableStep final : public Step {
public:
    void addTo(Plan& plan) const override;
};

} // namespace quillomo
