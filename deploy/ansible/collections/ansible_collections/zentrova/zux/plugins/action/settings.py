# -*- coding: utf-8 -*-
# SPDX-License-Identifier: MIT
# The controller's half of zentrova.zux.settings: a src on the controller is
# found as copy finds its src, decrypted when vaulted, and carried over to the
# managed host into the task's temporary folder under its own name, which the
# module shows in zux's messages.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import os

from ansible.errors import AnsibleError, AnsibleActionFail
from ansible.module_utils.common.text.converters import to_text
from ansible.module_utils.parsing.convert_bool import boolean
from ansible.plugins.action import ActionBase


class ActionModule(ActionBase):

    # A temporary folder on the host only for a src to carry over: without
    # one, the task costs no more round trips than any other module.
    TRANSFERS_FILES = False

    def run(self, tmp=None, task_vars=None):
        result = super(ActionModule, self).run(tmp, task_vars)
        del tmp  # tmp no longer has any effect

        args = self._task.args.copy()
        src = args.get('src')
        # The temporary folder goes in cleanup(), as for every action.
        try:
            if src is not None and not boolean(args.get('remote_src', False), strict=False):
                args.update(self._carry_over(src))
            result.update(self._execute_module(module_args=args, task_vars=task_vars))
        except AnsibleActionFail as e:
            result.update(e.result)
        return result

    def _carry_over(self, src):
        """The module's arguments for src, once it is on the managed host."""
        try:
            found = self._find_needle('files', src)
            local = self._loader.get_real_file(found, decrypt=True)
        except AnsibleError as e:
            raise AnsibleActionFail(to_text(e))
        if os.path.isdir(local):
            raise AnsibleActionFail('src %s is a directory, not a settings file' % src)
        if not self._connection._shell.tmpdir:
            self._make_tmp_path()
        name = os.path.basename(found)
        if name.startswith('AnsiballZ_'):
            name = 'source'  # the module itself goes by such a name in the same folder
        remote = self._connection._shell.join_path(self._connection._shell.tmpdir, name)
        try:
            self._transfer_file(local, remote)
        finally:
            self._loader.cleanup_tmp_file(local)
        self._fixup_perms2((self._connection._shell.tmpdir, remote))
        return dict(src=remote)
