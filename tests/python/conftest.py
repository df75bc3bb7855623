import pytest


@pytest.fixture(scope="session")
def extension():
    import extension as module

    return module
