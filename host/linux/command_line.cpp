#include "host/linux/command_line.h"

#include <QStringDecoder>

namespace velkin {
namespace {

bool isUtf8(const std::string& text) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  return !decoder.hasError();
}

}  // namespace

std::vector<std::string> commandLineArgumentsUtf8(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc && argv; ++i) {
    std::string argument = argv[i] ? argv[i] : "";
    arguments.push_back(isUtf8(argument) ? std::move(argument) : std::string());
  }
  return arguments;
}

}  // namespace velkin
