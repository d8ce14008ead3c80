#pragma once

#include <array>
#include <stdexcept>
#include <streambuf>

// Where velkin-scan writes its rows: the bytes exactly as written, whatever the system.
namespace velkin::scan_tool {

// A write that did not reach the file; the text is the system's reason.
class OutputFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes to a file, pipe or console without changing a byte: no line end becomes another one
// on any system (a C runtime's text mode on Windows would write CR LF as CR CR LF). A failed
// write throws OutputFailure, which a stream lets through when badbit is among its exceptions.
// Does not own the descriptor.
class FileOutput final : public std::streambuf {
 public:
#ifdef _WIN32
  using Descriptor = void*;  // a HANDLE
#else
  using Descriptor = int;
#endif

  explicit FileOutput(Descriptor descriptor);
  FileOutput(const FileOutput&) = delete;
  FileOutput& operator=(const FileOutput&) = delete;

  // This process's standard output.
  static Descriptor standardOutput();

 protected:
  int_type overflow(int_type character) override;
  int sync() override;

 private:
  void drain();

  Descriptor descriptor_;
  std::array<char, 16384> buffer_{};
};

}  // namespace velkin::scan_tool
