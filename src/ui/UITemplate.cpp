#include "ui/UITemplate.h"

namespace Halvane {
namespace {

const Registration<UITemplate> UITemplateRegistration;

}  // namespace
}  // namespace Halvane
