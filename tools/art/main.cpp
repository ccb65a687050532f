/*
 * Runs the bake from the command line; the exit code is 2 for wrong usage, 1 when something failed
 * to bake and 0 otherwise.
 */
#include <cstdio>

#include <fmt/format.h>

#include "art/bakery.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: tarvil-art RECIPE_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  try {
    const auto report = tarvil::art::BakeFolder(argv[1], argv[2]);
    for (const auto& error : report.errors) fmt::print(stderr, "{}\n", error);
    if (report.baked > 0) fmt::print("Baked {} files.\n", report.baked);
    return report.errors.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tarvil-art: {}\n", error.what());
    return 1;
  }
}
