/*
 * Defines the loading-screen form class and its global pointer, which starts null.
 */
#include "game/loading_screen.h"

namespace zel {

TForm1* Form1 = nullptr;

TForm1::TForm1(platform::TApplication& application) : TForm(application, 637, 477) {}

}  // namespace zel
