#pragma once

#include "engine/scene/Node.h"

namespace simmer {

// The rules of a visit that touch the rest of the restaurant.

/// Writes the seat into both books: the seat table's and the restaurant manager's.
void MarkSeat(int seatNum, bool taken);

void CountFinishedMeal();
/// Whether the diner whose meal was counted last stays on with a red envelope.
bool ShouldLinger(int seatNum);

/// Takes the price of the customer's order, closes the order and reports the sale.
void PayBill(const Node& customer);

}  // namespace simmer
