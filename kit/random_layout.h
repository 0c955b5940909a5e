// The one random generator of both programs and the exercise layout.
#pragma once

// One draw of the generator: state = state * 214013 + 2531011 (mod 2^32),
// result (state >> 16) & 32767.  The state starts at 1 and is never reseeded.
// Every random number of both programs comes from here.
int RandomDraw();
// A random key: RandomDraw() / 32767.0, from 0 to 1 inclusive.
double RandomKey();
// Discards a clock-dependent number of draws, then draws a key: returns it
// and leaves it in ClockKey.
double SeedRandomFromClock();
// The number of draws SeedRandomFromClock discards at that universal time.
int ClockSkipCount(int hour, int minute, int second);
// Computes the exercise layout with fresh random orders, clears AnswerFlags
// and deals AnswerFlags[52..55] as a derangement of 1..4.  Overwrites
// ClockKey and ClockTime.
void PrepareAnswerSlots();
