#pragma once
// Rounding for item rolls and prices. Their formulas multiply decimal constants (1.1, 0.4 / 1.5,
// L / 10) whose doubles sit a few units in the last place beside the decimals, so a product that
// stands for a half or a threshold can read a hair off it (115 × 1.1 reads 126.50000000000001).
// These helpers treat a value that close as the decimal it stands for.
namespace shared {

// The nearest whole number, a half going to the even neighbour (126.5 → 126, 97.5 → 98).
double round_half_even(double v);

// A decimal held exactly: `units` × 10^−`places` (places 0..18). A formula whose decimal
// constants can be carried in whole numbers (500 × 1.8^L is 500 × 18^L units at L places) is
// rounded on its exact value this way, with no slack at all.
struct Decimal {
    long long units = 0;
    int places = 0;
};
// The nearest whole number to the exact decimal, a half going to the even neighbour.
double round_half_even(Decimal d);

// a > b, where a within the slack of b counts as equal: a rarity quotient that stands for exactly
// its threshold stays below it.
bool exceeds(double a, double b);

// a and b stand for the same decimal.
bool same_decimal(double a, double b);

}  // namespace shared
