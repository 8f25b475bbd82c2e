# install rules and CPack
