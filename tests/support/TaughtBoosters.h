#pragma once

namespace simmer {

/// The driver command that keeps both booster tutorials out of a test's way.
constexpr const char* kBoostersTaught = R"(set PBPropGuideData_key {"mdic_guideInfo":{"1":true,"5":true}})";

}  // namespace simmer
