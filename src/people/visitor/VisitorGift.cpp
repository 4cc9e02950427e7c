#include "people/visitor/VisitorGift.h"

namespace simmer {

void OfferVisitorGift(Action done) { done(); }

}  // namespace simmer
