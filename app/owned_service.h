#pragma once
// A service that the data module makes and owns, with its program-wide alias (a plain or guarded pointer that
// owns nothing): the alias points at the service while it lives and is cleared just before it is freed.

#include <memory>
#include <utility>

template <class TService, class TAlias = TService*>
class TOwned_Service
{
public:
    explicit TOwned_Service(TAlias& xvAlias) : fAlias(xvAlias) {}
    ~TOwned_Service() { P_Free(); }
    TOwned_Service(const TOwned_Service&) = delete;
    TOwned_Service& operator=(const TOwned_Service&) = delete;

    // Frees a service made before, then makes the service and points the alias at it.
    template <class... TArguments>
    TService* P_Make(TArguments&&... xcArguments)
    {
        P_Free();
        fService = std::make_unique<TService>(std::forward<TArguments>(xcArguments)...);
        fAlias = fService.get();
        return fService.get();
    }
    // Clears the alias, then frees the service.
    void P_Free()
    {
        fAlias = nullptr;
        fService.reset();
    }
    TService* get() const { return fService.get(); }

private:
    TAlias& fAlias;
    std::unique_ptr<TService> fService;
};
