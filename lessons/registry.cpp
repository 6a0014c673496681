#include "lessons/registry.h"

#include "lessons/lesson01/lesson01.h"
#include "lessons/lesson05/lesson05.h"
#include "lessons/lesson08/lesson08.h"
#include "lessons/lesson02/lesson02.h"
#include "lessons/lesson10/lesson10.h"
#include "lessons/lesson12/lesson12.h"
#include "lessons/lesson14/lesson14.h"
#include "lessons/lesson15/lesson15.h"
#include "lessons/lesson16/lesson16.h"
#include "lessons/lesson17/lesson17.h"
#include "lessons/lesson18/lesson18.h"
#include "lessons/lesson22/lesson22.h"
#include "lessons/lesson24/lesson24.h"

namespace lessons {

// Each lesson folder adds its own registration call here as it is written, for example
//     lesson14::registerClasses(registry);
void registerClasses(rt::ClassRegistry& registry) {
    static_cast<void>(registry);
    lesson01::registerClasses(registry);
    lesson05::registerClasses(registry);
    lesson08::registerClasses(registry);
    lesson02::registerClasses(registry);
    lesson10::registerClasses(registry);
    lesson12::registerClasses(registry);
    lesson14::registerClasses(registry);
    lesson16::registerClasses(registry);
    lesson15::registerClasses(registry);
    lesson17::registerClasses(registry);
    lesson18::registerClasses(registry);
    lesson22::registerClasses(registry);
    lesson24::registerClasses(registry);
}

}  // namespace lessons
