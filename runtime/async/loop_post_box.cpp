#include "runtime/async/loop_post_box.h"

#include <utility>

namespace runtime {

bool LoopPostBox::post(Task task) {
  {
    std::lock_guard lock(mutex_);
    if (loop_) {
      loop_->post(std::move(task));
      return true;
    }
  }
  task = nullptr;  // what it holds goes away here, outside the lock
  return false;
}

void LoopPostBox::close() {
  std::lock_guard lock(mutex_);
  loop_ = nullptr;
}

}  // namespace runtime
