#pragma once

namespace quillomo {

class Plan;

/// Has every step add its outputs.
void planEverything(Plan& plan);

} // namespace quillomo
