#include "platform/classlib/forms/ExceptionText.h"

#include "platform/classlib/Exception.h"

#include <cinttypes>
#include <cstdio>

ExceptionText DescribeException(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const Exception& error) {
        return {error.Message().str(), error.Address()};
    } catch (const std::exception& error) {
        return {error.what(), nullptr};
    } catch (...) {
        return {"Unknown exception", nullptr};
    }
}

std::string AddressText(const void* address)
{
    char text[32];
    std::snprintf(text, sizeof text, "%08" PRIXPTR, reinterpret_cast<std::uintptr_t>(address));
    return text;
}
