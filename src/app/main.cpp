/*
 * Runs the game with `headless` off and `Application::Run` as the body.
 */
#include "app/launch.h"

int main(int argc, char** argv) {
  return tarvil::app::RunProgram({argv, argv + argc}, false, &tarvil::Application::Run);
}
