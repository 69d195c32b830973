// job_times FOLDER: runs the Default preset over each file, and prints a line of name and seconds
// for each stage. A fact that jobs share is charged to the job that first asks for it.
// With no Node.js around it, this is also the program to give to a profiler.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "optimiser/jobs.hpp"

namespace {

using namespace zuph::optimiser;

class Stopwatch {
 public:
  /// Charges the time since the previous lap to `stage`.
  void lap(std::string_view stage) {
    const Clock::time_point now = Clock::now();
    totals_[stage] += now - start_;
    restart();
  }

  void restart() { start_ = Clock::now(); }

  void print() const {
    for (const auto& [stage, total] : totals_) std::cout << stage << ' ' << total.count() << '\n';
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_;
  std::map<std::string_view, std::chrono::duration<double>> totals_;
};

std::string read(const std::filesystem::directory_entry& file) {
  std::string text(file.file_size(), '\0');
  std::ifstream(file.path()).read(text.data(), std::ssize(text));
  return text;
}

bool time_stages(std::string source, Stopwatch& stopwatch) {
  stopwatch.restart();
  const auto output = rewrite(std::move(source), [&](zuph::ast::Context& context) {
    stopwatch.lap("(parse)");
    JobResult result;
    Jobs::describe(Jobs::from_extends(Extends::Default), [&](const char* key, const auto& record) {
      if (!record || !result) return;
      result = run_job([&](zuph::ast::Context& shared) { return run(*record, shared); }, context);
      stopwatch.lap(key);
    });
    return result;
  });
  stopwatch.lap("(write)");
  return output.has_value();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  Stopwatch stopwatch;
  for (const auto& file : std::filesystem::directory_iterator(argv[1])) {
    if (!time_stages(read(file), stopwatch)) std::cerr << "Failed: " << file.path() << '\n';
  }
  stopwatch.print();
}
