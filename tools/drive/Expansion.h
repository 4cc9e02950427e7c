#pragma once

namespace simmer {

/// Opens every table of the running restaurant and hires all the staff, free of charge.
void ExpandRestaurant();

}  // namespace simmer
