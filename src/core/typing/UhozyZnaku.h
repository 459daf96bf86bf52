// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Key presses a Windows-1250 character costs on the Czech keyboard, 0 to 4: the space bar
// and a letter of its own key 1, a capital, a digit or a sign typed with Shift ("_"
// among them) 2, a capital with an acute 3, with a caron 4.
// Characters the Czech keyboard has no plain way to type weigh 0.
int UhozyZnaku(unsigned char znak);
