// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exponential and the logarithms the core computes with, written out in double
// operations (+, −, ×, ÷, each rounded to the nearest double) and exact bit manipulation, so
// that they give the same bits with every compiler, C library and processor: the C
// libraries' exp and log are within an ulp of the truth but not to the same bits (GNU libc
// and MinGW-w64's library differ on about one argument in a thousand, log1p on one in
// thirty), and the accurate solution, the stochastic run and the fit would follow them.
// Each is within an ulp of the exact value (log1p within a few).
namespace core {

// eˣ; +∞ above ln of the largest double, 0 far enough below 0, NaN for NaN.
double portableExp(double x);
// ln x; −∞ at ±0, NaN below 0 and for NaN, +∞ at +∞.
double portableLog(double x);
// ln(1 + x), accurate for x near 0 too.
double portableLog1p(double x);

} // namespace core
