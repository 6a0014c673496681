/*
 * Fills one class registry with the screen classes of lessons 01 to 28. Each lesson module does
 * its own registration, and this code only passes the same registry through them in number order.
 */
#include "lessons/registry.h"

#include "lessons/lesson01/lesson01.h"
#include "lessons/lesson02/lesson02.h"
#include "lessons/lesson03/lesson03.h"
#include "lessons/lesson04/lesson04.h"
#include "lessons/lesson05/lesson05.h"
#include "lessons/lesson06/lesson06.h"
#include "lessons/lesson07/lesson07.h"
#include "lessons/lesson08/lesson08.h"
#include "lessons/lesson09/lesson09.h"
#include "lessons/lesson10/lesson10.h"
#include "lessons/lesson11/lesson11.h"
#include "lessons/lesson12/lesson12.h"
#include "lessons/lesson13/lesson13.h"
#include "lessons/lesson14/lesson14.h"
#include "lessons/lesson15/lesson15.h"
#include "lessons/lesson16/lesson16.h"
#include "lessons/lesson17/lesson17.h"
#include "lessons/lesson18/lesson18.h"
#include "lessons/lesson19/lesson19.h"
#include "lessons/lesson20/lesson20.h"
#include "lessons/lesson21/lesson21.h"
#include "lessons/lesson22/lesson22.h"
#include "lessons/lesson23/lesson23.h"
#include "lessons/lesson24/lesson24.h"
#include "lessons/lesson25/lesson25.h"
#include "lessons/lesson26/lesson26.h"
#include "lessons/lesson27/lesson27.h"
#include "lessons/lesson28/lesson28.h"

namespace lessons {

// A new lesson needs both its include and its call here. With the include alone the program still
// builds, but nothing here registers that lesson's classes.
void registerClasses(rt::ClassRegistry& registry) {
    // The namespace prefix is essential: inside this function a bare registerClasses(registry)
    // would call the function itself and recurse without end.
    lesson01::registerClasses(registry);
    lesson02::registerClasses(registry);
    lesson03::registerClasses(registry);
    lesson04::registerClasses(registry);
    lesson05::registerClasses(registry);
    lesson06::registerClasses(registry);
    lesson07::registerClasses(registry);
    lesson08::registerClasses(registry);
    lesson09::registerClasses(registry);
    lesson10::registerClasses(registry);
    lesson11::registerClasses(registry);
    lesson12::registerClasses(registry);
    lesson13::registerClasses(registry);
    lesson14::registerClasses(registry);
    lesson15::registerClasses(registry);
    lesson16::registerClasses(registry);
    lesson17::registerClasses(registry);
    lesson18::registerClasses(registry);
    lesson19::registerClasses(registry);
    lesson20::registerClasses(registry);
    lesson21::registerClasses(registry);
    lesson22::registerClasses(registry);
    lesson23::registerClasses(registry);
    lesson24::registerClasses(registry);
    lesson25::registerClasses(registry);
    lesson26::registerClasses(registry);
    lesson27::registerClasses(registry);
    // The calls return nothing and no result is tested between them; an exception from one lesson
    // leaves the lessons after it unregistered.
    lesson28::registerClasses(registry);
}

}  // namespace lessons
