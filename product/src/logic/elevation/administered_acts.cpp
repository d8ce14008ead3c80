#include "product/src/logic/elevation/administered_acts.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "product/src/logic/elevation/helper_answer.h"
#include "product/src/logic/elevation/helper_request.h"

namespace velkin {
namespace {

// Runs one request and reads its answer with `read`; an answer it cannot read is a failure.
template <class T, class Read>
runtime::Future<Administered<T>> act(std::shared_ptr<const AdministratorHelper> helper,
                                     std::vector<std::string> request, Read read) {
  Administered<T> result;
  // Made before the co_await: g++ 12 destroys a temporary of a co_await expression twice.
  runtime::Future<HelperRun> running = helper->run(std::move(request));
  const HelperRun run = co_await running;
  result.failure = run.failure;
  result.systemText = run.systemText;
  if (run.failure != HelperFailure::none) co_return result;
  try {
    result.value = read(run.answer);
  } catch (const std::exception& unread) {
    result.failure = HelperFailure::failed;
    result.systemText = unread.what();
  }
  co_return result;
}

}  // namespace

runtime::Future<Administered<EndReport>> endAsAdministrator(
    std::shared_ptr<const AdministratorHelper> helper, EndRequest request) {
  std::vector<std::string> words;
  try {
    words = elevation::helperArguments(request);
  } catch (const std::invalid_argument& unnamed) {
    return runtime::makeReadyFuture(Administered<EndReport>{
        .failure = HelperFailure::failed, .value = {}, .systemText = unnamed.what()});
  }
  return act<EndReport>(std::move(helper), std::move(words), [](const std::string& answer) {
    return elevation::parseEndAnswer(answer);
  });
}

runtime::Future<Administered<CloseReport>> closeAsAdministrator(
    std::shared_ptr<const AdministratorHelper> helper, CloseTarget target) {
  return act<CloseReport>(
      std::move(helper), elevation::helperArguments(target),
      [](const std::string& answer) { return elevation::parseCloseAnswer(answer); });
}

runtime::Future<Administered<std::shared_ptr<const RevealedOwners>>> revealOwners(
    std::shared_ptr<const AdministratorHelper> helper) {
  return act<std::shared_ptr<const RevealedOwners>>(
      std::move(helper), elevation::helperArguments(elevation::OwnersRequest{}),
      [](const std::string& answer) {
        return std::make_shared<const RevealedOwners>(elevation::parseOwnersAnswer(answer));
      });
}

}  // namespace velkin
