#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "product/src/logic/service/command_output_source.h"

namespace velkin::testing {

// Listing commands driven by the test: each call takes the next scripted answer (a future the test
// made: ready, failed or still pending) and is recorded by name.
class FakeCommandOutputSource : public CommandOutputSource {
 public:
  mutable std::deque<runtime::Future<std::string>> netstatAnswers;
  mutable std::deque<runtime::Future<std::string>> tasklistAnswers;
  mutable std::vector<std::string> calls;

  runtime::Future<std::string> netstat() const override { return next("netstat", netstatAnswers); }
  runtime::Future<std::string> tasklist() const override {
    return next("tasklist", tasklistAnswers);
  }

  // Both texts ready at once.
  void answer(std::string netstatText, std::string tasklistText) const {
    netstatAnswers.push_back(runtime::makeReadyFuture(std::move(netstatText)));
    tasklistAnswers.push_back(runtime::makeReadyFuture(std::move(tasklistText)));
  }

 private:
  runtime::Future<std::string> next(const char* name,
                                    std::deque<runtime::Future<std::string>>& answers) const {
    calls.push_back(name);
    if (answers.empty()) {
      return runtime::makeFailedFuture<std::string>(
          std::make_exception_ptr(std::logic_error(std::string("unexpected call: ") + name)));
    }
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace velkin::testing
