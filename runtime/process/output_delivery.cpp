#include "runtime/process/output_delivery.h"

#include <utility>

namespace runtime::detail {

OutputDelivery::OutputDelivery(EventLoop& loop, std::string program, OutputCallback onStdout,
                               OutputCallback onStderr)
    : loop_(loop.postBox()),
      program_(std::move(program)),
      wantsStdout_(static_cast<bool>(onStdout)),
      wantsStderr_(static_cast<bool>(onStderr)),
      state_(std::make_shared<State>()) {
  state_->onStdout = std::move(onStdout);
  state_->onStderr = std::move(onStderr);
}

void OutputDelivery::postStdout(std::string chunk) const {
  loop_->post([state = state_, chunk = std::move(chunk)] {
    if (!state->detached && state->onStdout) state->onStdout(chunk);
  });
}

void OutputDelivery::postStderr(std::string chunk) const {
  loop_->post([state = state_, chunk = std::move(chunk)] {
    if (!state->detached && state->onStderr) state->onStderr(chunk);
  });
}

void OutputDelivery::postExit(int exitCode) const {
  loop_->post([state = state_, exitCode] {
    if (!state->detached) state->exit.resolve(exitCode);
  });
}

void OutputDelivery::postFailure(std::exception_ptr error) const {
  loop_->post([state = state_, error = std::move(error)] {
    if (!state->detached) state->exit.reject(error);
  });
}

Future<int> OutputDelivery::exited() {
  state_->exitRequested = true;
  return state_->exit.future();
}

void OutputDelivery::detach() {
  state_->detached = true;
  // Nobody else will settle it; only fail it when someone may be waiting, so that an unrequested
  // result does not show up as an unhandled error.
  if (state_->exitRequested && !state_->exit.isSettled()) {
    state_->exit.reject(std::make_exception_ptr(
        ProcessError("The program \"" + program_ + "\" was stopped before it finished.")));
  }
}

}  // namespace runtime::detail
